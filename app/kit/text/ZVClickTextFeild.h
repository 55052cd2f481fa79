#pragma once

#include <QWidget>

#include <optional>
#include <vector>

/// One line of links separated by "&". The link under the pointer turns orange; the owner asks which link was clicked.
class ZVClickTextFeild : public QWidget {
    Q_OBJECT

public:
    explicit ZVClickTextFeild(QWidget* parent = nullptr);

    void setString(const QString& text);
    [[nodiscard]] QStringList links() const { return links_; }

    /// The rectangle of each link that starts inside a field of this size, the last one cut at its edge. A delegate
    /// that paints links itself can use it too.
    [[nodiscard]] static std::vector<QRect> linkRects(const QStringList& links, const QFont& font, QSize field);

    /// The link at a point of the field, if any; finding one ends the highlight.
    std::optional<QString> linkMouseDown(QPoint position);
    void linkMouseExited() { highlight(-1); }
    /// -1 when the pointer is over no link.
    [[nodiscard]] int highlightedLink() const { return highlighted_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] int linkAt(QPoint position) const;
    void highlight(int link);

    QStringList links_;
    int highlighted_ = -1;
};
