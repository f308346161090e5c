// Reading the update description and wording the offer.
#pragma once

#include <QObject>

class UpdateTextTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tagsAreWrittenWithAngleBrackets();
    void returnValue_data();
    void returnValue();
    void versionComparison_data();
    void versionComparison();
    void offerWording_data();
    void offerWording();
};
