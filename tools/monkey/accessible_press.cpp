#include "accessible_press.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>

namespace tavro::monkey {

namespace {

// The press action, or the toggle that a check box or an option offers in its place.
bool press(QAccessibleInterface *control)
{
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    if (!actions)
        return false;
    for (const QString &action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        if (actions->actionNames().contains(action)) {
            actions->doAction(action);
            return true;
        }
    return false;
}

} // namespace

bool pressAccessibly(QAbstractButton *button)
{
    return press(QAccessible::queryAccessibleInterface(button));
}

bool pressAccessibly(QAction *item)
{
    // A menu's accessible children are its items, the separators included.
    for (QObject *holder : item->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(holder);
        QAccessibleInterface *list = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        if (!list)
            continue;
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface *child = list->child(i); child && child->object() == item)
                return press(child);
    }
    return false;
}

} // namespace tavro::monkey
