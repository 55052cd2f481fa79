#pragma once

#include <QWidget>

/// The dark badge with today's date that lies over the cover of the daily recommendation. Give it the cover's frame;
/// it is drawn for 140 × 140 and centred in any other. The date is read once, and clicks go through.
class ZVRecDayMusicView : public QWidget {
    Q_OBJECT

public:
    explicit ZVRecDayMusicView(QWidget* parent = nullptr);

    [[nodiscard]] QString monthText() const { return month_; }
    [[nodiscard]] QString dayText() const { return day_; }

    /// Lets the date step back, so that a button over it stands clear.
    void setFaded(bool faded);
    /// While the cover is missing the badge is solid indigo, so that the placeholder's drawing does not show through
    /// the date.
    void setOverPlaceholder(bool overPlaceholder);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString month_;
    QString day_;
    bool isFaded_ = false;
    bool isOverPlaceholder_ = true;
};
