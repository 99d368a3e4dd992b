// The application object of Varnel: runs the main dialog once.
#pragma once

#include "win_app.h"

class CVarnelApp : public CWinApp {
  public:
    bool InitInstance() override;

  protected:
    const AppCommandMap* GetCommandMap() const override;
};
