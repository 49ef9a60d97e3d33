#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace cs {

/// The address of the setting `links.<link>`. The terms, the privacy policy and the version file are the
/// server's pages unless a setting names others. Empty when there is none.
std::string webAddress(Engine& engine, std::string_view link);

/// Opens the developer's video channel and messenger channel.
class DeveloperContact : public Component {
public:
    std::string yt, tg;

    void _YT();
    void _TG();

private:
    void onCreate() override;
};

/// Opens the terms of use and the privacy policy.
class ssilkajjj : public Component {
public:
    std::string _therms, _privacy;

    void ОтркытьТермс();
    void ОткрытьПриваси();

private:
    void onCreate() override;
};

/// Opens whatever address its button passes.
class OpenLink : public Component {
public:
    void _OpenLink(const std::string& web);
};

}  // namespace cs
