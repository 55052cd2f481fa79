#pragma once

#include <QWidget>

class ZVTextControl;

namespace zv {
class Label;
class Spinner;
} // namespace zv

/// The panel of the add-to-playlist window in which a new list is named.
class PlaylistNameForm : public QWidget {
    Q_OBJECT

public:
    PlaylistNameForm();

    /// Empties the field and the line below it.
    void clear();
    void showChecking() { updateLoadingUI(true, {}); }
    void showMessage(const QString& message) { updateLoadingUI(false, message); }

Q_SIGNALS:
    void confirmed(const QString& typed);
    void cancelled();

private:
    void updateLoadingUI(bool isChecking, const QString& message);

    ZVTextControl* const txtPlaylistName_;
    zv::Spinner* const loadingIndicator_;
    zv::Label* const labelLoading_;
    zv::Label* const labelMessage_;
};
