#pragma once

#include <QString>

class QFormLayout;
class QHBoxLayout;
class QWidget;

/// The grid of the preferences window, which makes the rows of its sections line up.
namespace zv::preferences {

/// Lays out a section.
QFormLayout* makeForm(QWidget* section);

/// Adds a captioned row and gives the place for its controls.
QHBoxLayout* addRow(QFormLayout& form, const QString& caption);

} // namespace zv::preferences
