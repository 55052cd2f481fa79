#pragma once

#include <QApplication>

/// The application object: the program's name, icon and language for the desktop.
class ZVApplication : public QApplication {
public:
    ZVApplication(int& argc, char** argv);
};
