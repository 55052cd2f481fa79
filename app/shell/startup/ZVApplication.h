#pragma once

#include <QApplication>

/// The application object: the program's name, icon and language for the desktop.
class ZVApplication : public QApplication {
public:
    ZVApplication(int& argc, char** argv);

    /// The desktop lyric and the mini player place themselves and stay on top, which Wayland forbids. Call before
    /// making the application; a platform that the user chose is respected.
    static void preferX11();
};
