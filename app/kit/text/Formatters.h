#pragma once

#include <QString>

/// How a text control filters, shows and hands out its text. This base leaves the text alone.
class ZVFormatter {
public:
    virtual ~ZVFormatter() = default;

    /// The text that the field shows for a value, when the value is set and when editing ends.
    [[nodiscard]] virtual QString stringForObjectValue(const QString& value) const { return value; }
    /// The value that a shown text stands for.
    [[nodiscard]] virtual QString objectValueForString(const QString& text) const { return text; }
    /// Whether every edit goes through `filtered` and leaves the caret at the end.
    [[nodiscard]] virtual bool filtersEdits() const { return false; }
    [[nodiscard]] virtual QString filtered(const QString& text) const { return text; }
};

/// Lets only printable ASCII other than space into a field.
class ZVPasswordFormatter : public ZVFormatter {
public:
    [[nodiscard]] bool filtersEdits() const override { return true; }
    [[nodiscard]] QString filtered(const QString& text) const override;
};

/// Shows at most 11 digits, grouped 3-4-4 once there are more than 8; the value is the digits alone.
class ZVPhoneNumberFormatter : public ZVFormatter {
public:
    [[nodiscard]] QString stringForObjectValue(const QString& value) const override;
    [[nodiscard]] QString objectValueForString(const QString& text) const override;
};
