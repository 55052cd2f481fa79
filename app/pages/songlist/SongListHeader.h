#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class ZVButtonCell;

namespace zv {
class CoverImageView;
class Label;
} // namespace zv

/// The top of a song-list page: the cover, what the list is, and its buttons, over a wash of the cover's own colours.
/// Without buttons, the texts stand level with the middle of the cover.
class SongListHeader : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 208;

    /// `kind` is the word before the title, such as "专辑".
    explicit SongListHeader(const QString& kind, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    /// The quiet line under the title.
    void setFacts(const QStringList& facts);
    void setDescription(const QString& text);
    /// An album shows these in place of a description.
    void setAlbumFacts(const QString& artist, const QString& publish);

    /// For a portrait.
    void makeCoverRound();
    /// An empty address leaves the cover as it is.
    void setCoverUrl(const QString& url);
    [[nodiscard]] zv::CoverImageView& iconImageView() const { return *iconImageView_; }

    /// Puts a view of the page's own under the texts, and takes it over.
    void addDetail(QWidget* view);
    /// Appends to the row of buttons, and takes the button over.
    void addButton(ZVButtonCell* button, const QString& objectName);
    /// A row under the wash, such as the tabs between the pages of one place; the header grows by its height. The row
    /// may move on to another header, and this one then shrinks again.
    void setFoot(QWidget* foot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    [[nodiscard]] QPixmap makeBackdrop() const;

    zv::CoverImageView* const iconImageView_;
    zv::Label* const txtTitle_;
    zv::Label* const txtFacts_;
    zv::Label* const txtDesc_;
    zv::Label* const txtArtistMan_;
    zv::Label* const txtPublish_;
    QWidget* const albumFacts_;
    QBoxLayout* const details_;
    QBoxLayout* const buttons_;
    QBoxLayout* const column_;
    QBoxLayout* const feet_;
    QPointer<QWidget> foot_;
    int coverRadius_;
    /// Kept, since scrolling paints it frame after frame.
    QPixmap backdrop_;
};
