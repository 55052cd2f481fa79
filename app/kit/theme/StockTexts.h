#pragma once

#include <QTranslator>

namespace zv {

/// The few texts that stock widgets bring with them, in Chinese whatever the desktop's language. A table this small
/// saves loading a translation file at start-up.
class StockTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    [[nodiscard]] QString translate(const char* context, const char* source, const char* disambiguation,
                                    int count) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace zv
