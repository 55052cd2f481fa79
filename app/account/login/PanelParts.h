#pragma once

#include "app/kit/buttons/TextButton.h"
#include "app/kit/buttons/ZVLogInButtonView.h"
#include "app/kit/text/Label.h"
#include "app/kit/text/ZVSecureTextControl.h"
#include "app/kit/text/ZVTextControl.h"

#include <QBoxLayout>

/// The pieces that the panels of the login window are made of. The layout that takes one becomes its owner.
namespace zv::login {

inline constexpr int kButtonHeight = 44;
inline constexpr int kFieldHeight = 40;

[[nodiscard]] QWidget* makeLogo();
[[nodiscard]] Label* makeHeading(const QString& text);
/// A centred line of quiet text.
[[nodiscard]] Label* makeCaption(const QString& objectName, const QString& text = {});
/// A line that keeps its height while it is empty, so that nothing moves when a message comes.
[[nodiscard]] Label* makeErrorLine(const QString& objectName);

[[nodiscard]] ZVLogInButtonView* makePrimaryButton(const QString& objectName, const QString& title);
[[nodiscard]] ZVLogInButtonView* makeOutlinedButton(const QString& objectName, const QString& title);
[[nodiscard]] TextButton* makeLink(const QString& objectName, const QString& title,
                                   const QColor& colour = theme::kAccentDeep);

/// `name` names the field where the placeholder is only a hint.
[[nodiscard]] ZVTextControl* makeTextField(const QString& objectName, const QString& placeholder,
                                           const QString& name = {});
[[nodiscard]] ZVSecureTextControl* makePasswordField(const QString& objectName, const QString& placeholder,
                                                     const QString& name = {});

/// Lets Return in any of the fields press the button, while that is enabled.
void submitWithReturn(std::initializer_list<InputBox*> fields, QAbstractButton* button);

/// The widgets side by side, with a stretch for each null.
[[nodiscard]] QHBoxLayout* makeRow(std::initializer_list<QWidget*> widgets);

} // namespace zv::login
