/*
 * Serves the pictures and plain pages that belong to accounts. Avatars are drawn afresh for each
 * request from the account's uid and nickname, while the document pages come from a fixed table.
 * These pages and those of the providers share one HTML frame, which standInPage fills in.
 */
#include "devservice/accounts/AccountBook.h"
#include "devservice/accounts/Accounts.h"

#include <QBuffer>
#include <QPainter>

namespace devservice {
namespace {

// %1 is the title, %2 the accent colour and %3 the content. A percent sign in the style must not
// be followed by a digit, or arg would take it for a place to fill.
constexpr char kPage[] = R"(<!doctype html><html lang=zh-CN><meta charset=utf-8><title>%1</title>
<style>
html, body { height: 100%; margin: 0 }
body { display: flex; flex-direction: column; align-items: center; justify-content: center; gap: 16px;
       font: 14px "Noto Sans CJK SC", sans-serif; color: #333; background: #fff }
h1 { margin: 0; font-size: 24px; font-weight: 500; color: %2 }
p, a { margin: 0; color: #666; text-decoration: none }
img { width: 148px; height: 148px; padding: 10px; border: 1px solid #ddd; border-radius: 6px }
form { display: grid; gap: 12px; width: 260px }
input, button { height: 40px; box-sizing: border-box; border-radius: 6px; font: inherit; outline: none }
input { padding: 0 12px; border: 1px solid #ddd }
input:focus { border-color: %2 }
button { border: 0; color: #fff; background: %2; font-size: 15px; cursor: pointer }
button:hover { filter: brightness(1.08) }
small { padding: 3px 12px; border-radius: 12px; color: #8a6d00; background: #fdf4d3; font-size: 12px }
</style>
<small>开发服务的替身页面，并非真实网站</small><h1>%1</h1>%3)";

struct Document {
    const char* path;
    const char* title;
    const char* text;
};

constexpr Document kDocuments[] = {
    {"static/page/license/license.html", "用户许可协议", "正式服务会在这里显示用户许可协议。"},
    {"static/page/license/license_privacy.html", "隐私政策", "正式服务会在这里显示隐私政策。"},
    {"US/docs/SignDoc.htm", "用户协议", "正式服务会在这里显示用户协议。"},
    {"US/zezo/login2015new/findPwd.jsp", "找回密码", "正式服务会在这里帮你找回密码。"},
};

/// The first character of the nickname on a gradient that follows from the uid.
Reply avatar(const AccountBook& accounts, const Request& request)
{
    // The uid is the last part of the path, as in avatar/500001. Text that is not a number gives
    // 0, a uid that add never leaves on an account.
    const std::optional<Account> account = accounts.find(request.path.section('/', -1).toLongLong());
    if (!account)
        return Reply::notFound();

    // Bounds the memory and time that one request can cost: a size of 5000 is drawn at 600.
    const int side = int(std::clamp<qint64>(request.query.number("size"), 16, 600));
    // Neighbouring uids land 67 degrees apart: 500,001 gives hue 267 and 500,002 gives 334.
    const int hue = int(account->uid * 67 % 360);
    QLinearGradient gradient(0, 0, side, side);
    gradient.setColorAt(0, QColor::fromHsv(hue, 120, 240));
    // Hues end at 359, so the sum has to wrap: 334 + 45 becomes 19.
    gradient.setColorAt(1, QColor::fromHsv((hue + 45) % 360, 170, 200));

    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(side * 4 / 9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, account->nick.left(1));
    // The painting must be finished before the image is read for encoding.
    painter.end();

    QBuffer encoded;
    // The buffer is still closed here; save opens it for writing.
    image.save(&encoded, "PNG");
    return Reply::bytes(encoded.data(), "image/png");
}

} // namespace

Reply standInPage(const QString& title, const QString& content, const QString& accent)
{
    // One arg call fills all places at once, so a %1 or %20 within the content stays as it is. The
    // content goes in unescaped, which leaves escaping to the caller.
    return Reply::html(QString(kPage).arg(title, accent, content));
}

void addAccountPages(Service& service)
{
    service.router.add("avatar/", std::bind_front(avatar, AccountBook(service.store)));
    for (const Document& document : kDocuments) {
        // The reference outlives the loop because it points into the constant table, not to a
        // local copy.
        service.router.add(document.path, [&document](const Request&) {
            return standInPage(document.title, QString("<p>%1</p>").arg(document.text));
        });
    }
}

} // namespace devservice
