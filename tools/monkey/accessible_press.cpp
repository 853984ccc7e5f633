#include "accessible_press.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>

namespace tavro::monkey {

namespace {

bool press(QAccessibleInterface *control)
{
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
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
