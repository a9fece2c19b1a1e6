/*
 * Sets an item's accessible role, name and description through the attached Accessible object of
 * QML items, asking for it to be created when the item has none.
 */
#include "ui/qt_private/qt_private.h"

#include <private/qquickaccessibleattached_p.h>
#include <QQuickItem>

namespace ui::qt_private {

void setAccessibleAnnotation(QQuickItem* item, QAccessible::Role role, const QString& name,
                             const QString& description) {
    auto* attached = qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, true));
    // Without an attached object nothing is set.
    if (!attached) return;
    attached->setRole(role);
    attached->setName(name);
    attached->setDescription(description);
}

}  // namespace ui::qt_private
