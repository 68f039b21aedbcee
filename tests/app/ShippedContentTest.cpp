#include "platform/content/Content.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using ShippedContent = GameTest;

TEST_F(ShippedContent, EveryFileLoads) {
    // The game must get by without the tests' content.
    Settings.ContentFolders = BaseSettings().ContentFolders;
    Restart();
    EXPECT_THAT(Content::Current().CheckAll(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
