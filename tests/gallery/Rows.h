/*
 * Small helpers put a widget into a state and hand the same pointer back, so calls can nest inside
 * the list given to Rows::add(). Rows then stacks one strip per call, caption first, from the top
 * down.
 */
#pragma once

#include "app/kit/text/Label.h"
#include "app/kit/views/ZVView.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEnterEvent>

namespace gallery {

/// A widget made ready in one expression.
template <class Widget, class SetUp>
Widget* with(Widget* widget, SetUp setUp)
{
    setUp(*widget);
    return widget;
}

template <class Widget>
Widget* sized(Widget* widget, int width, int height)
{
    widget->setFixedSize(width, height);
    return widget;
}

/// Shows the widget as if the pointer were over it.
template <class Widget>
Widget* hovered(Widget* widget)
{
    // Sent directly rather than posted, so the widget's enter handling has run before the function
    // returns.
    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(widget, &enter);
    widget->setAttribute(Qt::WA_UnderMouse);
    return widget;
}

template <class Button>
Button* pressed(Button* button)
{
    button->setDown(true);
    return button;
}

template <class Widget>
Widget* disabled(Widget* widget)
{
    widget->setEnabled(false);
    return widget;
}

/// A sheet of captioned rows.
class Rows : public QWidget {
public:
    Rows() : column_(new QVBoxLayout(this))
    {
        column_->setSpacing(4);
        // This stretch takes the spare height and must stay the last item, as add() counts on it.
        column_->addStretch();
    }

    void add(const QString& caption, const QList<QWidget*>& widgets, const QColor& background = zv::theme::kPage)
    {
        auto* strip = new ZVView;
        strip->setBackgroundColor(background);
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(12, 6, 12, 6);
        row->setSpacing(12);
        row->addWidget(sized(new zv::Label(caption, zv::theme::kFontSmall, zv::theme::kTextMuted), 72, 20));
        for (QWidget* widget : widgets)
            row->addWidget(widget);
        row->addStretch();
        // With two strips the layout holds three items, so the third strip goes in at index 2,
        // just before the stretch. Inserting also makes the strip a child of this widget, which
        // then owns it.
        column_->insertWidget(column_->count() - 1, strip);
    }

private:
    QVBoxLayout* column_;
};

} // namespace gallery
