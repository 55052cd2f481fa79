#include "app/account/Validators.h"

#include "app/kit/overlays/ZVHudAlert.h"

#include <QRegularExpression>

namespace {

constexpr char kMask[] = "****";
constexpr qsizetype kKeptBeforeMask = 3;

struct Rule {
    bool holds;
    const char* message;
};

/// The first rule that does not hold refuses the text.
InputCheck check(bool show, std::initializer_list<Rule> rules)
{
    const auto* broken = std::ranges::find(rules, false, &Rule::holds);
    if (broken == rules.end())
        return {};
    if (show)
        ZVHudAlert::alertWithMessage(broken->message, ZVHudAlert::Type::Error);
    return {false, broken->message};
}

bool matches(const QString& text, const char* pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString(pattern))).match(text).hasMatch();
}

bool hasLength(const QString& text, qsizetype least, qsizetype most)
{
    return text.size() >= least && text.size() <= most;
}

bool isIdeograph(QChar character)
{
    return character >= u'\u4E00' && character <= u'\u9FA6';
}

} // namespace

InputCheck validateCellPhoneWithRegex(const QString& text, bool show)
{
    return check(show, {{matches(text, "(13[0-9]|15[0-35-9]|18[0-9]|14[57]|17[678])[0-9]{8}"),
                         "请输入符合规范的中国大陆手机号码。"}});
}

InputCheck validateEMail(const QString& text, bool show)
{
    constexpr char kMalformed[] = "邮箱格式不符";
    const qsizetype at = text.indexOf('@');
    const InputCheck form =
        check(show, {{hasLength(text, 1, 40), "请输入正确的邮箱"}, {at > 0 && at < text.size() - 1, kMalformed}});
    if (!form)
        return form;
    return {check(true, {{std::ranges::none_of(text, isIdeograph), kMalformed}}).isAcceptable};
}

InputCheck validatePassword(const QString& text, bool show)
{
    return check(show, {{!text.isEmpty(), "密码不能为空"},
                        {hasLength(text, 6, 16), "密码长度不符合规范，请重新输入。"},
                        {!matches(text, "[0-9]+"), "密码不允许纯数字"},
                        {!matches(text, "[A-Za-z]+"), "密码不允许纯字母"},
                        {!matches(text, "[[:punct:]]+"), "密码不允许纯符号"}});
}

InputCheck validateNickName(const QString& text, bool show)
{
    return check(show, {{hasLength(text, 5, 16) && isChineseCharacterAndLettersAndNumbersAndUnderScore(text),
                         "昵称长度不符合规范，请重新输入。"},
                        {!text.contains("zeva", Qt::CaseInsensitive), "昵称含有不符合规范的字符或词语，请重新输入。"}});
}

InputCheck validateUserName(const QString& text, bool show)
{
    return check(show, {{hasLength(text, 2, 20) && isChineseCharacterAndLettersAndNumbersAndUnderScore(text),
                         "2-20位字母/数字/汉字/下划线"},
                        {!matches(text, "[0-9].*"), "用户名不能由数字开头"}});
}

InputCheck validateCheckCode(const QString& text, bool show)
{
    return check(show, {{text.size() == 5, "请输入5位验证码"}});
}

InputCheck validateZevaLogin(const QString& text, bool show)
{
    check(show, {{!text.isEmpty(), "请输入账号"}});
    return check(show,
                 {{validateCellPhoneWithRegex(text) || validateEMail(text) || validateUserName(text), "输入账号有误"}});
}

bool isChineseCharacterAndLettersAndNumbersAndUnderScore(const QString& text)
{
    return matches(QString(text).removeIf(isIdeograph), "[A-Za-z0-9_]*");
}

std::optional<QString> fomateStringWithTelNumberString(const QString& phone)
{
    if (phone.size() <= 10)
        return std::nullopt;
    return QString(phone).replace(kKeptBeforeMask, qstrlen(kMask), kMask);
}

std::optional<QString> fomateStringWithEmailAdressString(const QString& email)
{
    if (email.size() <= 4 || !email.contains('@'))
        return std::nullopt;
    return email.left(kKeptBeforeMask) + kMask + email.mid(email.indexOf('@'));
}

std::optional<QString> parseEmailAdressToUrl(const QString& email)
{
    const QString host = email.section('@', 1, 1);
    if (email.startsWith('@') || !matches(host, R"([A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+)"))
        return std::nullopt;
    return "http://mail." + host;
}
