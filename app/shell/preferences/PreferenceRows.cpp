/*
 * Builds a two-column form of fixed-size captions, so that separate sections line up without
 * sharing a layout.
 */
#include "app/shell/preferences/PreferenceRows.h"

#include "app/kit/text/Label.h"

#include <QFormLayout>

namespace zv::preferences {
namespace {

constexpr QSize kCaptionSize{76, 40};
constexpr int kGap = 12;

} // namespace

QFormLayout* makeForm(QWidget* section)
{
    auto* form = new QFormLayout(section);
    form->setContentsMargins({});
    form->setHorizontalSpacing(kGap);
    form->setVerticalSpacing(0);
    return form;
}

QHBoxLayout* addRow(QFormLayout& form, const QString& caption)
{
    auto* label = new Label(caption, theme::kFontBody, theme::kTextMuted);
    label->setFixedSize(kCaptionSize);
    auto* row = new QHBoxLayout;
    row->setSpacing(kGap);
    // The strut holds the row at 40 pixels, the caption's height, even while it is empty or has
    // only lower controls.
    row->addStrut(kCaptionSize.height());
    form.addRow(label, row);
    return row;
}

} // namespace zv::preferences
