// zeva-gallery shows every control in each of its states. With "--save FOLDER" it writes one picture of each sheet
// instead; set QT_SCALE_FACTOR=2 to see them at 200 %.

#include "app/kit/Theme.h"
#include "app/kit/navigation/ZVTabView.h"
#include "tests/gallery/Sheets.h"
#include "tests/support/Home.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    constexpr int kTimeToSettle = 600;
    // The order counts: an entry's index is also that of its tab, its page in the stack and its
    // name when saving.
    constexpr std::pair<const char*, QWidget* (*)()> kSheets[] = {{"controls", gallery::controlsSheet},
                                                                  {"overlays", gallery::overlaysSheet},
                                                                  {"page", gallery::pageSheet},
                                                                  {"pictures", gallery::picturesSheet}};
    QApplication application(argc, argv);
    const test::Home home;
    zv::applyTheme(application);

    QWidget window;
    auto* tabs = new ZVTabView;
    auto* sheets = new QStackedWidget;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(tabs);
    column->addWidget(sheets);
    QStringList names;
    for (const auto& [name, make] : kSheets) {
        names << name;
        sheets->addWidget(make());
    }
    // Connected before the names are set, so that a selection signalled by setTabSelection()
    // already reaches the stack.
    QObject::connect(tabs, &ZVTabView::tabSelectionChange, sheets, &QStackedWidget::setCurrentIndex);
    tabs->setIsDrawLine(true);
    tabs->setTabSelection(names);
    window.resize(1000, 800);
    window.show();

    const QStringList arguments = application.arguments();
    // The three arguments are the program, the switch and the folder; options that Qt takes for
    // itself, such as -platform, are already gone from the list.
    if (arguments.size() != 3 || arguments[1] != "--save")
        return application.exec();
    for (int index = 0; index < names.size(); ++index) {
        tabs->selectItemAtIndex(index);
        // Set directly too, so the right page shows whether or not selecting the tab signals a
        // change.
        sheets->setCurrentIndex(index);
        // Waiting runs the event loop, so animations and late layout go on before the grab.
        QTest::qWait(kTimeToSettle);
        // The suffix picks the picture format. The folder must exist, as save() does not make it,
        // and the first failure leaves the remaining sheets unwritten.
        if (!window.grab().save(arguments[2] + u'/' + names[index] + ".png"))
            return EXIT_FAILURE;
    }
}
