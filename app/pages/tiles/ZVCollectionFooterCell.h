#pragma once

#include <QWidget>

class ZVLogInButtonView;

enum class FooterState { Ready = 0, NetworkError = 1, Loading = 2, Failed = 3, AllLoaded = 4 };

/// The load-more control under a paged section. A click anywhere on it shows the spinner and asks for more, unless a
/// load is running or all is loaded; the page then sets the outcome.
class ZVCollectionFooterCell : public QWidget {
    Q_OBJECT

public:
    explicit ZVCollectionFooterCell(QWidget* parent = nullptr);

    void setState(FooterState state);
    [[nodiscard]] FooterState state() const { return state_; }
    void hiddenAllControl() { setState(FooterState::AllLoaded); }

Q_SIGNALS:
    void loadMoreItems();

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void mouseUp();

    ZVLogInButtonView* const btnLoadMore_;
    QWidget* const loading_;
    FooterState state_ = FooterState::Ready;
};
