#pragma once

#include <QWidget>

/// The strip that asks the listener to rate the client. Any answer hides it for the rest of the run.
class RatingTip : public QWidget {
    Q_OBJECT

public:
    /// Whether this run should ask: the settings say so, and there is a page to go to.
    [[nodiscard]] static bool isDue();

    explicit RatingTip(QWidget* parent = nullptr);
};
