// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMenuFixture.h"

#include <fstream>

#include "qelcore/InputSystem.h"
#include "qelcore/Path.h"
#include "qelcore/StringUtil.h"
#include "qelfile/FileSystem.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GUIMessageBox.h"

namespace menutest {

// Throwing instead of handing back null makes a test with an empty slot fail at this call, not
// crash when the result is used.
CHintMenu& HintMenuTest::Hint() {
    CHintMenu* menu = HintMenu();
    if (!menu) throw std::runtime_error("no hint menu in its slot");
    return *menu;
}

qelgame::CGUIMessageBox& HintMenuTest::Box() {
    qelgame::CGUIMessageBox* box = Hint().GetMessageBox();
    if (!box) throw std::runtime_error("the hint menu has no message box");
    return *box;
}

// A missing label gives a marker text, so a compare against the expected text fails readably.
std::wstring HintMenuTest::BoxText(const std::wstring& label) {
    auto* control = Box().GetChildAs<qelgame::CGUILabel>(label);
    return control ? control->GetText() : L"<no label>";
}

// The name is looked up first, and a failed lookup is recorded. The hint is still shown with the
// fixed remaining arguments, so only the fade speed, the queue clearing and the target change
// between calls.
int HintMenuTest::Show(const std::wstring& name, float fadeSpeed, int clearQueue, qelmath::Vec3 target) {
    EXPECT_TRUE(Hint().FindHint(name)) << qelcore::WideToUtf8(name);
    return Hint().ShowHint(target, clearQueue, 0, 0, 0.0f, fadeSpeed, 1, 4);
}

int HintMenuTest::ClickInBox(const std::wstring& name, float dt) {
    return ClickInBox(name, dt, [&] { return Hint().Update(dt, cursor.get()); });
}

// When PointAt finds no control it has already recorded the failure, and 0 comes back without any
// press. Otherwise the update runs once after the pressed frame and once after the released frame,
// and only the second result is returned.
int HintMenuTest::ClickInBox(const std::wstring& name, float dt, const std::function<int()>& update) {
    if (!PointAt(Box(), name)) return 0;
    core->GetInput()->OnMouseButton(0, true);
    Frame(dt);
    update();
    core->GetInput()->OnMouseButton(0, false);
    Frame(dt);
    return update();
}

void HintMenuTest::BoxRect(float& left, float& bottom, float& right, float& top) {
    ASSERT_TRUE(Box().GetRect(left, bottom, right, top));
}

// The file gets an XML declaration in front of the body. The test folder is added as an XML path
// so that the game's loader can find the file by the returned path.
std::wstring HintMenuTest::WriteLayout(const std::string& name, const std::string& body) {
    std::ofstream(dir / name) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << body;
    core->GetFileSystem()->InsertPath(dir.wstring(), qelfile::PATH_XML);
    return qelcore::ToWide(dir / name);
}

} // namespace menutest
