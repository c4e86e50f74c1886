// The toolkit's modal dialog against the real dialog manager: how it ends, what its handlers
// answer, and the controls it binds.
#include <gtest/gtest.h>

#include "tests/win32/test_resources.h"
#include "toolkit/dialog.h"

namespace zephyrin {
namespace {

constexpr UINT kAnswered = WM_APP + 1;
constexpr UINT kPassedOn = WM_APP + 2;

class Edit : public CWnd {};

// Binds the edit, checks two answers through the dialog manager, then sends itself `ending`.
class ProbeDialog : public CDialog {
 public:
  // `toFocus` posts the ending message to the edit instead of the dialog.
  ProbeDialog(UINT message, WPARAM wParam, bool toFocus)
      : CDialog(TEST_DIALOG), message_(message), wParam_(wParam), toFocus_(toFocus) {}

  Edit edit;
  // Both answers start at -1, which differs from the expected 42 and 0, so a handler that never
  // ran fails the test.
  LRESULT answered = -1;
  LRESULT passedOn = -1;
  bool editBoundDuringRun = false;

 protected:
  void DoDataExchange() override { BindControl(TEST_DIALOG_EDIT, edit); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Compared while the dialog is alive, since both handles are expected to be null once DoModal
    // has returned.
    editBoundDuringRun = edit.GetSafeHwnd() == GetDlgItem(TEST_DIALOG_EDIT);
    answered = SendMessageW(hwnd_, kAnswered, 0, 0);
    passedOn = SendMessageW(hwnd_, kPassedOn, 0, 0);
    // Posted, not sent, so that it waits for the modal loop until this handler has returned.
    // Escape goes to the edit because the dialog manager turns that key, pressed in a control,
    // into an IDCANCEL command.
    PostMessageW(toFocus_ ? GetDlgItem(TEST_DIALOG_EDIT) : hwnd_, message_, wParam_, 0);
    return TRUE;
  }
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // A dialog procedure's own return value normally says only whether the message was handled, so
    // 42 reaching the SendMessageW caller shows that the toolkit passes the answer on.
    if (message == kAnswered) return 42;
    return CDialog::OnMessage(message, wParam, lParam);
  }

 private:
  UINT message_;
  WPARAM wParam_;
  bool toFocus_;
};

TEST(ToolkitDialog, EndsThroughOkCancelEscapeAndClose) {
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    bool toFocus;
    INT_PTR expected;
  };
  const Case cases[] = {
      {"OK command", WM_COMMAND, IDOK, false, IDOK},
      {"Cancel command", WM_COMMAND, IDCANCEL, false, IDCANCEL},
      {"Escape key", WM_KEYDOWN, VK_ESCAPE, true, IDCANCEL},
      {"close box", WM_CLOSE, 0, false, IDCANCEL},
  };
  for (const Case& c : cases) {
    ProbeDialog dialog(c.message, c.wParam, c.toFocus);
    EXPECT_EQ(dialog.DoModal(), c.expected) << c.name;
    EXPECT_TRUE(dialog.editBoundDuringRun) << c.name;
    EXPECT_EQ(dialog.answered, 42) << c.name;
    EXPECT_EQ(dialog.passedOn, 0) << c.name;
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << c.name;
    EXPECT_EQ(dialog.edit.GetSafeHwnd(), nullptr) << c.name;
  }
}

TEST(ToolkitDialog, AMissingTemplateFails) {
  // No resource in test_resources.h has this id.
  CDialog dialog(9999);
  EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
}  // namespace zephyrin
