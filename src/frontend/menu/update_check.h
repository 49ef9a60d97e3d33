#pragma once

#include <string>

#include "common/version.h"
#include "platform/ui/text.h"

namespace cs {

/// Shows the build version, and an update panel when the version file names another one.
class UpdateChecker : public Component {
public:
    std::string versionURL;  ///< If the scene leaves it empty, the setting's, or the server's.
    const std::string currentVersion{gameVersion};
    Ref<Object> updatePanel;
    Ref<Text> t_ServerVersion, t_ClientVersion;
    Ref<Text> Text_;  ///< The build line; C++ keeps the name "Text" for the type.

private:
    void onCreate() override;
    void onStart() override;
    Routine check();
};

}  // namespace cs
