#include "shell/StartPanelManager.h"

namespace skirmbox {

StartPanelManager::StartPanelManager() : engine::Component("StartPanelManager")
{
    expose("AcceptPolitical", &StartPanelManager::AcceptPolitical);
    expose("PastName", &StartPanelManager::PastName);
}

void StartPanelManager::start()
{
    const SaveSkirmerList& save = jsonScript->saveSkirmerList;
    if (save.IsAccept) panelPolit->hide();
    Name->text = save.NamePlayer;
    if (save.IsNamePanel) panelName->hide();
}

void StartPanelManager::AcceptPolitical()
{
    panelPolit->hide();
    jsonScript->saveSkirmerList.IsAccept = true;
    jsonScript->Save();
}

void StartPanelManager::PastName()
{
    SaveSkirmerList& save = jsonScript->saveSkirmerList;
    Name->text = textName->text;
    save.NamePlayer = textName->text;
    save.IsNamePanel = true;
    panelName->hide();
    jsonScript->Save();
}

void StartPanelManager::inspect(engine::Fields& f)
{
    f.add("jsonScript", jsonScript).add("panelPolit", panelPolit).add("textName", textName).add("Name", Name).add("panelName", panelName);
}

} // namespace skirmbox
