#pragma once

#include "platform/Latest.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
struct OnCompleteParam;

/// Sends the listener's message to the service. A message that could not be sent stays, to be sent again.
///
/// "*tzbox*" and "*hostmap*", as the whole message, are not sent but answered with what support may ask for.
class ZVFeedbackWindowController : public QDialog {
    Q_OBJECT

public:
    ZVFeedbackWindowController();

    /// Also forgets a message that is on its way, whose answer must not close the window over the next one.
    void clearMessage();

Q_SIGNALS:
    void feedbackSuccess();

private:
    void feedback();
    void feedbackContentWithContact(const QString& message);
    void feedbackRequestFinish(const OnCompleteParam& answer);
    void setSending(bool sending);

    QPlainTextEdit* const txtMessage_;
    QLineEdit* const txtContact_;
    QPushButton* const btnSend_;
    zv::Latest request_;
};
