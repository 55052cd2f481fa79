/*
 * Puts together a dialog with a heading, a smaller text and one or two buttons, then blocks in its
 * event loop until it is answered. The buttons end the dialog through accept() and reject(), so
 * every way of closing it comes down to one of two results.
 */
#include "app/foundation/Alert.h"

#include "app/foundation/Product.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int kWidth = 360;
constexpr int kMargin = 24;
constexpr int kSpacing = 8;
constexpr int kMessagePixelSize = 15;
constexpr QSize kButtonSize(84, 32);

QLabel* addLabel(QBoxLayout& layout, const QString& text, const QString& name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAccessibleName(text);
    // Markup in a message is shown literally instead of being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout.addWidget(label);
    // Has to come after addWidget(): a label that has no parent yet would open as a window of its
    // own when unhidden. A hidden label takes no room in the layout.
    label->setHidden(text.isEmpty());
    return label;
}

QPushButton* addButton(QBoxLayout& layout, const QString& title, const QString& name)
{
    // A single "&" would mark a shortcut letter and vanish from the title; "A&&B" is drawn as
    // "A&B". The accessible name keeps the plain title.
    auto* button = new QPushButton(QString(title).replace('&', "&&"));
    button->setObjectName(name);
    button->setAccessibleName(title);
    button->setMinimumSize(kButtonSize);
    layout.addWidget(button);
    return button;
}

} // namespace

AlertResponse showAlert(const QString& message, const QString& informativeText, const QString& firstButton,
                        const QString& secondButton)
{
    // On the heap, since its parent may be destroyed while it waits.
    const QPointer alert = new QDialog(QApplication::activeWindow());
    alert->setObjectName("alert");
    alert->setWindowTitle(kProductName);

    auto* layout = new QVBoxLayout(alert);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    QFont heading = alert->font();
    heading.setPixelSize(kMessagePixelSize);
    heading.setWeight(QFont::DemiBold);
    addLabel(*layout, message, "alertMessage")->setFont(heading);
    addLabel(*layout, informativeText, "alertInformativeText");
    layout->addSpacing(2 * kSpacing);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    if (!secondButton.isEmpty())
        QObject::connect(addButton(*buttons, secondButton, "alertSecondButton"), &QPushButton::clicked, alert,
                         &QDialog::reject);
    // This button is always present, with a stock title if none is given, so the dialog can be
    // answered.
    QPushButton* first = addButton(*buttons, firstButton.isEmpty() ? "确定" : firstButton, "alertFirstButton");
    QObject::connect(first, &QPushButton::clicked, alert, &QDialog::accept);
    first->setProperty("primary", true); // the theme fills such a button with the accent colour
    first->setDefault(true);
    first->setFocus();

    // Polishing applies the style first, so the height below is measured with the final fonts.
    // Wrapped text needs a height worked out for the fixed width, and the layout's minimum is the
    // lower bound.
    alert->ensurePolished();
    alert->setFixedSize(kWidth, std::max(layout->totalHeightForWidth(kWidth), layout->totalMinimumSize().height()));
    const bool accepted = alert->exec() == QDialog::Accepted;
    // If the parent took the dialog with it during exec(), the QPointer is null by now and this
    // does nothing.
    delete alert;
    return accepted ? AlertResponse::FirstButton : AlertResponse::SecondButton;
}
