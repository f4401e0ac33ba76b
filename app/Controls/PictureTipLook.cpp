/*
 * Builds the fonts, button and labels of the picture tips and sizes their pictures. A picture
 * given by path is tied to its label by a child object that filters the label's events: the size
 * is read at once, the pixels only at the label's Show event. A picture given as a pixmap is set
 * directly and cancels such a waiting file. Both ways share the one child, so the last call
 * decides what the label shows.
 */
#include "Controls/PictureTipLook.h"

#include "Controls/FontHelper.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

// The picture file a label shows, decoded when the label first shows (a hidden tip holds no
// decoded picture) and not again while the file stays the same.
class PictureFile : public QObject {
public:
    explicit PictureFile(QLabel* label) : QObject(label) { label->installEventFilter(this); }

    static PictureFile* Of(QLabel* label)
    {
        // The class has no Q_OBJECT macro, so qobject_cast could not be used here; dynamic_cast
        // picks it out among the label's children.
        for (QObject* child : label->children())
            if (auto* file = dynamic_cast<PictureFile*>(child))
                return file;
        return new PictureFile(label);
    }

    QString path;
    QSize size;
    bool decoded = false;

    void decode()
    {
        if (decoded)
            return;
        // Set before the file is read, so a file that gives no picture is not tried again at each
        // show.
        decoded = true;
        static_cast<QLabel*>(parent())->setPixmap(QPixmap(path));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            decode();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace PictureTipLook {

QFont TitleFont()
{
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    return font;
}

QFont TextFont()
{
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    return font;
}

QPushButton* CloseButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("closeButton");
    button->setFixedSize(42, 42);
    button->setStyleSheet("QPushButton{background-color: transparent; image: url(:/icon3/icCancel.svg);"
                          " border-style: inset; border-radius: 10px;}"
                          "QPushButton:hover{background-color: rgba(0,0,0,70);}"
                          "QPushButton:pressed{background-color: rgba(0,0,0,100);}");
    return button;
}

void ShowPicture(QLabel* label, const QPixmap& picture, int scale)
{
    // A picture handed in replaces a file not shown yet.
    for (QObject* child : label->children()) {
        if (auto* file = dynamic_cast<PictureFile*>(child)) {
            // The invalid size makes the next call with a path read its file anew, and decoded set
            // to true keeps a later Show event from replacing the picture handed in.
            file->path.clear();
            file->size = QSize();
            file->decoded = true;
        }
    }
    scale = std::max(scale, 1);
    label->setFixedSize(picture.width() / scale, picture.height() / scale);
    label->setScaledContents(true);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
}

void ShowPicture(QLabel* label, const QString& path, int scale)
{
    scale = std::max(scale, 1);
    PictureFile* file = PictureFile::Of(label);
    if (file->path != path || !file->size.isValid()) {
        file->path = path;
        file->size = QImageReader(path).size();
        // An unreadable header gives an invalid size; 0 x 0 counts as valid, so the same path is
        // not read again and the label shrinks to nothing.
        if (!file->size.isValid())
            file->size = QSize(0, 0);
        file->decoded = false;
        label->clear();
    }
    label->setFixedSize(file->size.width() / scale, file->size.height() / scale);
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    // A label already on screen gets no new Show event, so its file is decoded here.
    if (label->isVisible())
        file->decode();
}

QLabel* Label(QWidget* parent, const char* name, const char* colourStyle)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(colourStyle);
    return label;
}

} // namespace PictureTipLook
