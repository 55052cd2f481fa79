#include "app/account/Validators.h"

#include <gtest/gtest.h>

namespace {

TEST(ValidatorsTest, EachRuleRefusesWithItsOwnMessage)
{
    const QString badPhone = "请输入符合规范的中国大陆手机号码。";
    const QString badNickLength = "昵称长度不符合规范，请重新输入。";
    const struct {
        InputCheck (*rule)(const QString&, bool);
        QString text;
        QString message;
    } cases[] = {
        {validateCellPhoneWithRegex, "13912345678", ""},
        {validateCellPhoneWithRegex, "17612345678", ""},
        {validateCellPhoneWithRegex, "15412345678", badPhone},
        {validateCellPhoneWithRegex, "14412345678", badPhone},
        {validateCellPhoneWithRegex, "139123456789", badPhone},
        {validateCellPhoneWithRegex, "13912345678\n", badPhone},
        {validateEMail, "a@b", ""},
        {validateEMail, QString(39, 'a') + "@b", "请输入正确的邮箱"},
        {validateEMail, "@ab", "邮箱格式不符"},
        {validateEMail, "ab@", "邮箱格式不符"},
        {validatePassword, "abc123", ""},
        {validatePassword, "", "密码不能为空"},
        {validatePassword, "abc12", "密码长度不符合规范，请重新输入。"},
        {validatePassword, "123456", "密码不允许纯数字"},
        {validatePassword, "abcDEF", "密码不允许纯字母"},
        {validatePassword, "`~$^+=<>|\\\"_", "密码不允许纯符号"},
        {validateNickName, "听歌的_a1", ""},
        {validateNickName, "abcd", badNickLength},
        {validateNickName, "abc de", badNickLength},
        {validateNickName, "my_ZeVa", "昵称含有不符合规范的字符或词语，请重新输入。"},
        {validateUserName, "ab", ""},
        {validateUserName, "é", "2-20位字母/数字/汉字/下划线"},
        {validateUserName, "1ab", "用户名不能由数字开头"},
        {validateCheckCode, "1234", "请输入5位验证码"},
        {validateZevaLogin, "13912345678", ""},
        {validateZevaLogin, "", "输入账号有误"},
    };
    for (const auto& [rule, text, message] : cases) {
        const InputCheck check = rule(text, false);
        EXPECT_EQ(check.message, message) << text.toStdString();
        EXPECT_EQ(bool(check), message.isEmpty()) << text.toStdString();
    }
}

TEST(ValidatorsTest, OnlyAPlainHostBecomesAWebMailAddress)
{
    EXPECT_EQ(parseEmailAdressToUrl("me@post.test@x"), "http://mail.post.test");
    for (const char* email : {"@post.test", "me", "me@post.test/steal?x", "me@post.test:81", "me@a b.test"})
        EXPECT_EQ(parseEmailAdressToUrl(email), std::nullopt) << email;
}

TEST(ValidatorsTest, MasksNumbersAndAddresses)
{
    EXPECT_EQ(fomateStringWithTelNumberString("13800138000"), "138****8000");
    EXPECT_EQ(fomateStringWithTelNumberString("1380013800"), std::nullopt);
    EXPECT_EQ(fomateStringWithEmailAdressString("listener@post.test"), "lis****@post.test");
}

} // namespace
