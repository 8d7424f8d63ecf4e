// The table layout's figures for both screen shapes.
#include <gtest/gtest.h>

#include "ui/TableLayout.h"

using namespace klondike;

TEST(TableLayoutTest, PortraitFillsTheWidthWithSevenColumnsAndEightGaps) {
    TableLayoutInput in;
    in.layout = CardLayout::Vertical;
    in.card = {1.0f, 1.4f};
    in.aspect = 1080.0f / 1920.0f;
    in.topPanel = 0;
    in.canvas = 1920;
    const TableLayoutFigures f = ComputeTableLayout(in);
    EXPECT_NEAR(f.cameraSize, 7.111, 1e-3);
    EXPECT_FLOAT_EQ(f.camera.x, 3.5f);
    EXPECT_FLOAT_EQ(f.stock.x, 6.875f);
    EXPECT_FLOAT_EQ(f.stock.y, 0);
    EXPECT_FLOAT_EQ(f.camera.z, -5);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(f.foundations[i].x, 0.125f + 1.125f * i);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(f.columns[i].x, 0.125f + 1.125f * i);
        EXPECT_FLOAT_EQ(f.columns[i].y, -1.4f - 0.125f);
    }
    // The view edges lie half a card and a gap beyond the outer columns.
    EXPECT_NEAR(f.camera.x - f.viewWidth / 2, f.columns[0].x - 0.5f - 0.125f, 1e-4);
    EXPECT_NEAR(f.camera.x + f.viewWidth / 2, f.columns[6].x + 0.5f + 0.125f, 1e-4);
    EXPECT_FLOAT_EQ(f.maxOffset, 1.4f / 2.4f);
    EXPECT_FLOAT_EQ(f.backOffset, 1.4f * 0.125f);
    // The top of the first row is one gap below the top of the view.
    EXPECT_NEAR(f.camera.y + f.cameraSize - (f.columns[0].y + 1.4f + 0.125f + 0.7f), 0.125f, 1e-4);
}

TEST(TableLayoutTest, NearlySquareLandscapeIsTenCardsAndElevenGapsAcross) {
    TableLayoutInput in;
    in.layout = CardLayout::Horizontal;
    in.card = {1.0f, 1.4f};
    in.aspect = 1.2f;  // so narrow that the width decides
    in.topPanel = 100;
    in.canvas = 1000;
    const float w = 1, g = 0.125f;
    const TableLayoutFigures f = ComputeTableLayout(in);
    EXPECT_NEAR(f.viewWidth, 10 * w + 11 * g, 1e-4);
    const float left = f.camera.x - f.viewWidth / 2, right = f.camera.x + f.viewWidth / 2;
    for (const auto& p : f.foundations) EXPECT_NEAR(p.x - w / 2 - left, g, 1e-4);
    EXPECT_NEAR(right - f.stock.x, w + g, 1e-4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.foundations[i].y, -(g + 1.4f) * i, 1e-4);
}

TEST(TableLayoutTest, WideLandscapeFitsFourFoundationsBelowTheTopBar) {
    TableLayoutInput in;
    in.layout = CardLayout::Horizontal;
    in.card = {1.0f, 1.4f};
    in.aspect = 3.0f;  // so wide that the height decides
    in.topPanel = 200;
    in.canvas = 1000;
    const TableLayoutFigures f = ComputeTableLayout(in);
    EXPECT_NEAR(f.cameraSize, (5 * 0.125f + 4 * 1.4f) * 0.5f / (1 - 0.2f), 1e-4);
    // Bottom of the last foundation one gap above the bottom of the view.
    const float viewBottom = f.camera.y - f.cameraSize;
    EXPECT_NEAR(f.foundations[3].y - 0.7f - viewBottom, 0.125f, 1e-4);
}
