#pragma once

#include "driving/police/radio.h"
#include "scenes/kit/widget.h"
#include "scenes/race/drive.h"

namespace cs {

/// Shows who speaks on the police radio and what they say, for as long as they speak: at the foot of the
/// screen, or among `signs` where the touch controls take the foot.
void addRadioCaption(const Drive& drive, Ref<DispetcherVoice> radio, Widget signs);

}  // namespace cs
