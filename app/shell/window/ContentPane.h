#pragma once

#include <QPointer>
#include <QWidget>

/// The part of the main window that shows one page at a time. It does not own the pages.
class ContentPane : public QWidget {
    Q_OBJECT

public:
    explicit ContentPane(QWidget* parent = nullptr);
    ~ContentPane() override;

    void setContentView(QWidget* page);
    [[nodiscard]] QWidget* contentView() const { return page_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> page_;
};
