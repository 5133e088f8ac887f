#include "shell/LoadingScreen.h"

namespace skirmbox {

void LoadingScreen::onShown() { startRoutine(CountToLoad()); }

engine::Routine LoadingScreen::CountToLoad()
{
    return {"LoadingScreen.CountToLoad",
            {{[this] {
                  count->text = "25%";
                  slider->setFill(0.25f);
              },
              2.0},
             {[this] {
                  count->text = "100%";
                  slider->setFill(1.0f);
                  mainMenu->show();
              },
              0.6},
             {[this] {
                  source->show();
                  loadScreen->hide();
              },
              0}}};
}

void LoadingScreen::inspect(engine::Fields& f)
{
    f.add("count", count).add("slider", slider).add("source", source).add("loadScreen", loadScreen).add("mainMenu", mainMenu);
}

} // namespace skirmbox
