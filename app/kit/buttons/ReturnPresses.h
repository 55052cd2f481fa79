#pragma once

class QAbstractButton;
class QApplication;

namespace zv {

/// Return and Enter press the button that has the keyboard focus, as Space does and as the desktop's own programs
/// do; Qt leaves that to the default button of a dialog.
void pressFocusedButtonsWithReturn(QApplication& application);
/// Return on `focused` presses `pressed`: a check box in a form that Return sends. Both live as long.
void pressWithReturnInstead(QAbstractButton& focused, QAbstractButton& pressed);

} // namespace zv
