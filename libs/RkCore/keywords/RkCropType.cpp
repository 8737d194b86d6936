#include "RkCropType.h"

RkCropType::RkCropType(RkCropTypeEnum value) : RkEnumWrapper(value) {}

RkCropType::RkCropType(const QString& text) : RkEnumWrapper(CROP_TYPE_NONE)
{
    setValue(text);
}

void RkCropType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("noCrop"), CROP_TYPE_ORIGINAL);
    table->insert(QStringLiteral("original"), CROP_TYPE_ORIGINAL);
    table->insert(QStringLiteral("1"), CROP_TYPE_ORIGINAL);
    table->insert(QStringLiteral("2:3"), CROP_TYPE_FRAME_SIZE);
    table->insert(QStringLiteral("2"), CROP_TYPE_FRAME_SIZE);
    table->insert(QStringLiteral("1:1"), CROP_TYPE_SQUARE);
    table->insert(QStringLiteral("pano"), CROP_TYPE_PANORAMA);
    table->insert(QStringLiteral("2:3_poster"), CROP_TYPE_POSTER_2_3);
    table->insert(QStringLiteral("3:4_poster"), CROP_TYPE_POSTER_3_4);
}

QString RkCropType::humanReadable(bool variableLength) const
{
    switch (value()) {
    case CROP_TYPE_ORIGINAL:
        return variableLength ? tr("Original (variable Bildlänge)") : tr("Original");
    case CROP_TYPE_FRAME_SIZE:
        return tr("Bilderrahmenformat");
    case CROP_TYPE_SQUARE:
        return tr("Quadratisch");
    case CROP_TYPE_PANORAMA:
        return tr("Panorama");
    case CROP_TYPE_POSTER_2_3:
        return tr("3:2");
    case CROP_TYPE_POSTER_3_4:
        return tr("4:3");
    default:
        return QString();
    }
}

RkRational RkCropType::aspectRatio() const
{
    switch (value()) {
    case CROP_TYPE_FRAME_SIZE:
    case CROP_TYPE_POSTER_2_3:
        return RkRational(2, 3);
    case CROP_TYPE_SQUARE:
        return RkRational(1, 1);
    case CROP_TYPE_PANORAMA:
        return RkRational(9, 16);
    case CROP_TYPE_POSTER_3_4:
        return RkRational(3, 4);
    default:
        return RkRational(0, 0);
    }
}

QString RkCropType::encodeForDravo() const
{
    switch (value()) {
    case CROP_TYPE_ORIGINAL:
        return QStringLiteral("original");
    case CROP_TYPE_FRAME_SIZE:
        return QStringLiteral("framesize");
    case CROP_TYPE_SQUARE:
        return QStringLiteral("square");
    case CROP_TYPE_PANORAMA:
        return QStringLiteral("16to9");
    default:
        return QString();
    }
}

QString RkCropType::helpText(bool variableLength) const
{
    QString description;
    QString advantage;
    switch (value()) {
    case CROP_TYPE_ORIGINAL:
        description = tr("Bei dieser Variante wird Ihr Foto in seiner ursprünglichen Länge erstellt.<br>"
                         "Es geht keine Bildinformation verloren.<br>"
                         "Ist Ihr Foto länger als die maximal mögliche Länge (Panorama), so werden oben und unten "
                         "weiße Streifen hinzugefügt.");
        advantage = tr("Das Motiv wird vollständig ausbelichtet.");
        break;
    case CROP_TYPE_FRAME_SIZE:
    case CROP_TYPE_POSTER_2_3:
    case CROP_TYPE_POSTER_3_4:
        description = tr("Dieses klassische Format richtet sich nach den im Handel üblichen Bilderrahmengrößen.<br>"
                         "Hat ihr Foto ein abweichendes Seitenverhältnis, wird es passend zugeschnitten.<br>"
                         "Sie erkennen den Ausschnitt anhand des markierten Bereiches.<br>"
                         "Das Seitenverhältnis ist je nach Aufnahme etwas unterschiedlich.<br>");
        advantage = tr("Das ausbelichtete Foto passt in einen handelsüblichen Bilderrahmen.");
        break;
    case CROP_TYPE_SQUARE:
        description = tr("Hier wird Ihr Foto mit gleichen Seitenlängen als Quadrat erstellt.<br>"
                         "Hat ihr Foto ein abweichendes Seitenverhältnis, wird es passend zugeschnitten.<br>"
                         "Sie erkennen den Ausschnitt anhand des markierten Bereiches.<br>");
        advantage = tr("Das ausbelichtete Foto lässt sich mit einem passenden quadratischen Passepartout verwenden.");
        break;
    case CROP_TYPE_PANORAMA:
        description = tr("Bei dieser Variante wird Ihr Foto besonders lang bzw. hoch erstellt.<br>"
                         "Hat ihr Foto ein abweichendes Seitenverhältnis, wird es passend zugeschnitten.<br>"
                         "Sie erkennen den Ausschnitt anhand des markierten Bereiches.<br>");
        advantage = tr("Landschaftsaufnahmen kommen hier besonders gut zur Geltung.");
        break;
    default:
        return QString();
    }
    // The multi-argument forms fill the lowest placeholders in one pass, so a
    // "%" inside a filled-in text is never taken for a placeholder.
    return QStringLiteral("<font size='+1'>%1</font><br>%3<br><b>%2</b><br>&nbsp;&nbsp;%4")
        .arg(humanReadable(variableLength), tr("Vorteil:"))
        .arg(description, advantage);
}
