/*
 * Checks the rules that pick a button's bitmap: mouse and enabled state choose a face, the face
 * chooses an id from a set, and the program's state chooses the set. The last test joins the Auto
 * Play set with the enabled state of both hint buttons.
 */
#include "chrome/button_faces.h"

#include <gtest/gtest.h>

namespace zephyrin {
namespace {

TEST(ButtonFacesTest, PushedBeatsHoverBeatsDisabled) {
  struct Case {
    bool pushed, hover, disabled;
    Face expected;
  };
  // All eight combinations are listed. A disabled button still shows hover and pressed faces; the
  // disabled face appears only when neither applies.
  const Case cases[] = {
      {false, false, false, Face::kNormal}, {false, false, true, Face::kDisabled},
      {false, true, false, Face::kHover},   {false, true, true, Face::kHover},
      {true, false, false, Face::kPressed}, {true, true, false, Face::kPressed},
      {true, false, true, Face::kPressed},  {true, true, true, Face::kPressed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseFace(c.pushed, c.hover, c.disabled), c.expected)
        << "pushed " << c.pushed << " hover " << c.hover << " disabled " << c.disabled;
  }
}

TEST(ButtonFacesTest, FaceIdPicksTheMatchingBitmap) {
  EXPECT_EQ(FaceId(kStopFaces, Face::kNormal), 153);
  EXPECT_EQ(FaceId(kStopFaces, Face::kHover), 154);
  EXPECT_EQ(FaceId(kStopFaces, Face::kPressed), 155);
  // The disabled id does not follow on from the other three, so it has to come from the set and
  // cannot be counted up from the first id.
  EXPECT_EQ(FaceId(kStopFaces, Face::kDisabled), 159);
}

TEST(ButtonFacesTest, CaptionsFollowTheProgramState) {
  EXPECT_EQ(AutoPlayFaces(false), (FaceSet{150, 151, 152, 164}));
  EXPECT_EQ(AutoPlayFaces(true), (FaceSet{153, 154, 155, 159}));
  EXPECT_EQ(CollapseFaces(true), (FaceSet{138, 139, 140, 160}));
  EXPECT_EQ(CollapseFaces(false), (FaceSet{141, 142, 143, 161}));
}

TEST(ButtonFacesTest, AutoPlayDisablesBothHintsAndCollapsedKeepsShowHintOff) {
  struct Case {
    bool on, expanded;
    PlayButtons expected;
  };
  // The two flags enable Show Hint and Play Hint, in that order. While Auto Play is on, the
  // expanded state makes no difference.
  const Case cases[] = {
      {true, true, {kStopFaces, false, false}},
      {true, false, {kStopFaces, false, false}},
      {false, true, {kAutoPlayFaces, true, true}},
      {false, false, {kAutoPlayFaces, false, true}},  // stopped while collapsed: only Play Hint
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayButtonsFor(c.on, c.expanded), c.expected) << "on " << c.on << " expanded " << c.expanded;
  }
}

}  // namespace
}  // namespace zephyrin
