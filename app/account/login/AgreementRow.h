#pragma once

#include <QWidget>

class QCheckBox;

/// The box with which the listener agrees to the licence and the privacy policy, and the links that open both.
class AgreementRow : public QWidget {
    Q_OBJECT

public:
    explicit AgreementRow(QWidget* parent = nullptr);

    [[nodiscard]] bool isAgreed() const;
    void agree();

Q_SIGNALS:
    void agreementChanged(bool isAgreed);

private:
    QCheckBox* btnCheckProtocol_;
};
