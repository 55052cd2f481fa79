#pragma once

class QWidget;

/// The sheets of the gallery. Each is a new widget for the caller to own.
namespace gallery {

QWidget* controlsSheet();
QWidget* overlaysSheet();
QWidget* pageSheet();
QWidget* picturesSheet();

} // namespace gallery
