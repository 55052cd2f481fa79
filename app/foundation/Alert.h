#pragma once

#include <QString>

enum class AlertResponse { FirstButton = 1000, SecondButton = 1001 };

/// Asks a question in a modal window and waits for the answer. Empty texts and titles are left out.
/// The first button is the default; Escape and closing the window count as the second.
///
/// The window's object name is "alert"; its buttons' are "alertFirstButton" and "alertSecondButton".
AlertResponse showAlert(const QString& message, const QString& informativeText, const QString& firstButton,
                        const QString& secondButton = {});
