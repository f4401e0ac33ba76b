#pragma once
// The questionnaire of the solutions page: "Whats Your Setup?" over one tile per workspace with
// its picture, title and sentence. Hovering a tile grows its picture and disables the others;
// choosing one shows a loading control over the main window for a second, then reports the
// workspace. GUI thread.

#include "Controls/HXWidgetBase.h"
#include "HXViews/SolutionViews/SolutionModle.h"

#include <QVector>

#include <memory>

class QLabel;
class SolutionController;
class SolutionImageView;

class SolutionHomeItemView : public HXWidgetBase {
    Q_OBJECT
public:
    explicit SolutionHomeItemView(QWidget* parent = nullptr);

    void RetranslateUi() override {}

    void SetImage(const QImage& image);
    // The picture of a file, decoded when the tile first shows (the page is built at start,
    // hidden); the default picture likewise.
    void SetImageFile(const QString& path);
    void SetTitle(const QString& title);
    void SetSubTitle(const QString& subTitle);
    void SetCategory(int category);
    int GetCategory() const { return m_category; }

    SolutionImageView* Picture() const { return m_picture; }
    QLabel* TitleLabel() const { return m_titleLabel; }
    QLabel* DescriptionLabel() const { return m_descriptionLabel; }

signals:
    void hoverEvent(bool hovered);
    void clickEvent(SolutionHomeItemView* tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SolutionImageView* m_picture = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    int m_category = 0;
    QString m_pendingImage;
};

class SolutionSelectionView : public HXWidgetBase {
    Q_OBJECT
public:
    SolutionSelectionView(std::shared_ptr<SolutionController> controller, QWidget* parent = nullptr);

    void RetranslateUi() override;

    const QVector<SolutionHomeItemView*>& Tiles() const { return m_tiles; }
    QLabel* TitleLabel() const { return m_titleLabel; }

signals:
    void solutionSelected(SolutionModle::SolutionCategory category);

public slots:
    void slotElementClicked(SolutionHomeItemView* tile);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitUi();
    void CreateItems();

    QVector<SolutionHomeItemView*> m_tiles;
    HXWidgetBase* m_tileRow = nullptr;
    QLabel* m_titleLabel = nullptr;
    std::shared_ptr<SolutionController> m_controller;
};
