/*
 * Runs the program as one modal dialog inside InitInstance, with the hooks declared before the
 * dialog so that they outlive it.
 */
#include "app/win32/base_template_app.h"

#include "app/win32/base_template_dlg.h"
#include "app/win32/assistant_hooks.h"
#include "platform/win32/module_path.h"

namespace zephyrin {

bool CBaseTemplateApp::InitInstance() {
  AssistantHooks hooks(platform_, ModulePath());
  CBaseTemplateDlg dialog(hooks);
  SetMainWindow(&dialog);
  dialog.DoModal();
  SetMainWindow(nullptr);
  // The dialog has already closed, so there is nothing left for a main message loop to serve.
  return false;
}

}  // namespace zephyrin
