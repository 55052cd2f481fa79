#include "app/kit/access/Accessibility.h"

#include "app/kit/scrolling/ListAccessible.h"
#include "app/kit/scrolling/ZVTableView.h"
#include "app/kit/sliders/SliderAccessible.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/kit/text/Label.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>

namespace zv {
namespace {

/// The application as Qt presents it leaves out popups, so that an open menu could be found only through the focus.
class ApplicationAccessible : public QAccessibleApplication {
public:
    [[nodiscard]] int childCount() const override
    {
        return QAccessibleApplication::childCount() + static_cast<int>(openMenus().size());
    }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = openMenus();
        return index - windows < menus.size() ? QAccessible::queryAccessibleInterface(menus.at(index - windows))
                                              : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const int index = QAccessibleApplication::indexOfChild(child); index >= 0)
            return index;
        const qsizetype menu = child ? openMenus().indexOf(qobject_cast<QMenu*>(child->object())) : -1;
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(menu);
    }

private:
    static QList<QMenu*> openMenus()
    {
        QList<QMenu*> menus;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
                menus.append(menu);
        }
        return menus;
    }
};

/// A widget of ours with no Qt control beneath it, which Qt would present as a plain pane even where it is a window.
class PaneAccessible : public QAccessibleWidget {
public:
    explicit PaneAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    [[nodiscard]] QAccessible::Role role() const override
    {
        // Asked each time, since a widget can become a window, or stop being one, after it was first presented.
        switch (widget()->windowType()) {
        case Qt::Window:
            return QAccessible::Window;
        case Qt::Dialog:
            return QAccessible::Dialog;
        default:
            return QAccessibleWidget::role();
        }
    }
};

bool isPlainWidget(const QObject& object)
{
    const QMetaObject* type = object.metaObject();
    while (type && type != &QWidget::staticMetaObject && !QByteArray(type->className()).startsWith('Q'))
        type = type->superClass();
    return type == &QWidget::staticMetaObject;
}

/// Qt asks this of every object that assistive technology reaches, the browser engine's among them: those are of a
/// library built without type information, where UndefinedBehaviorSanitizer cannot tell their dynamic type and calls
/// each of them invalid. Nothing here depends on that type beyond what Qt's own type data says.
__attribute__((no_sanitize("vptr"))) QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    // Asked once for each class that the object is, the most derived first.
    if (!object || className != object->metaObject()->className())
        return nullptr;
    if (object == qApp)
        return new ApplicationAccessible;
    if (auto* slider = qobject_cast<ZVSlider*>(object))
        return new SliderAccessible(slider);
    if (auto* table = qobject_cast<ZVTableView*>(object))
        return new ListAccessible(table);
    if (auto* label = qobject_cast<Label*>(object))
        return new QAccessibleWidget(label, QAccessible::StaticText);
    if (object->isWidgetType() && isPlainWidget(*object))
        return new PaneAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace zv
