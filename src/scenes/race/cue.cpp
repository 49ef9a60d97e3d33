#include "scenes/race/cue.h"

#include "platform/engine.h"

namespace cs {

void addSoundCue(Widget widget, Sound which, float delay) {
    // On the screen's object, so that the sound outlasts the widget.
    const Ref<AudioSource> source = widget.object().getInParents<AudioSource>();
    widget.add<Cue>(delay,
                    [source, clip = sound(widget.engine().assets(), which)] { source->playOneShot(clip); });
}

}  // namespace cs
