// The application object of Varnel: runs the main dialog once.
#pragma once

#include "win_app.h"

class CVarnelApp : public CWinApp {
  public:
    BOOL InitInstance() override;

  protected:
    const AppCommandMap* GetCommandMap() const override;
};
