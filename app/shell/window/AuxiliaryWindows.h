#pragma once

#include <QObject>

#include <memory>

class AppMenu;
class QWidget;
class ZVAboutWindowController;
class ZVFeedbackWindowController;
class ZVPreferencesWindowController;

/// Answers the menu's commands for the preferences, feedback and about windows. Each is made when first asked for,
/// and kept.
class AuxiliaryWindows : public QObject {
    Q_OBJECT

public:
    AuxiliaryWindows(const AppMenu& menu, QObject* parent);
    ~AuxiliaryWindows() override;

private:
    void zevaPreferences();
    void openFeedback();
    void aboutZeva();
    void showCentred(QWidget& window) const;

    const AppMenu& menu_;
    std::unique_ptr<ZVPreferencesWindowController> preferences_;
    std::unique_ptr<ZVFeedbackWindowController> feedback_;
    std::unique_ptr<ZVAboutWindowController> about_;
};
