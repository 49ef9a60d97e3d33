/*
 * Binds a widget's visibility or a button's usability to a condition on the store, by letting a
 * `Watch` pass each change on to it.
 */
#include "scenes/kit/watch.h"

namespace cs::kit {

Widget shownWhile(Widget widget, Condition condition) {
    // The watch sits on the parent, since a component on the widget itself would stop updating
    // once that was hidden. The widget therefore needs a parent.
    auto& watch = widget.hidden().object().parent()->add<Watch>(std::move(condition));
    watch.onChange.add(watch, [object = Ref(widget.object())](int holds) { object->setActive(holds); });
    return widget;
}

Widget usableWhile(Widget button, Condition condition) {
    auto& watch = button.add<Watch>(std::move(condition));
    watch.onChange.add(watch, [control = Ref(button.button())](int holds) { control->interactable = holds; });
    return button;
}

}  // namespace cs::kit
