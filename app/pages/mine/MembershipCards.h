#pragma once

#include <QWidget>

/// The current user's three memberships side by side, each with its state and its end.
class MembershipCards : public QWidget {
public:
    explicit MembershipCards(QWidget* parent = nullptr);

    void refresh();
    /// The cards share the width, each on the 4 px grid, and the last one ends at the right edge.
    [[nodiscard]] QList<QRect> cardFrames() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Card {
        QString name;
        QString drawing;
        QString state;
        bool isActive;
    };

    QList<Card> cards_;
};
