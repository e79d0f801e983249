// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxQueue.h"

#include <algorithm>

#include "Blind.h"
#include "qelcore/InputSystem.h"
#include "qelcore/Log.h"
#include "qelgame/GUIButton.h"
#include "qelgame/GUILabel.h"
#include "qelgame/GameCore.h"
#include "qelgame/TextManager.h"

namespace {

// The largest text scale from 1 down to minScale, in steps of 0.05, at which
// the label's wrapped text lies inside its box (minScale when none does).
void FitTextToBox(qelgame::CGUILabel& label, float minScale)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    // A label whose rect cannot be read keeps its scale.
    if (!label.GetRect(left, bottom, right, top)) return;
    for (int step = 0;; ++step) {
        // With minScale 0.6 the tries are 1, 0.95, 0.9 and so on. The max and the scale <=
        // minScale test end the loop at 0.6 even when the text still overflows.
        const float scale = std::max(minScale, 1.0f - 0.05f * static_cast<float>(step));
        label.SetTextScale(scale);
        const qelmath::Vec2 size = label.GetTextSize();
        if ((size.x <= right - left && size.y <= top - bottom) || scale <= minScale) return;
    }
}

void Queue(const std::wstring& title, const std::wstring& message, int mode)
{
    // Each box takes the shared core. Mode 1 is OK only and mode 0 is OK and Cancel.
    auto* box = new CMessageBox(CMessageBox::GetCore());
    box->m_mode = mode;
    // A box without its OK button could never close and would hold up every
    // later box: it is dropped (LoadFromXml logged why).
    if (box->LoadFromXml() != 0) {
        delete box;
        return;
    }
    // A message may name a folder of any length: its text shrinks until it
    // stays between the title and the buttons.
    constexpr float kSmallestText = 0.6f;
    // Texts are set after the load, because the load is what finds the labels.
    if (box->m_title) {
        box->m_title->SetText(title);
        FitTextToBox(*box->m_title, kSmallestText);
    }
    if (box->m_message) {
        box->m_message->SetText(message);
        FitTextToBox(*box->m_message, kSmallestText);
    }
    box->SetVisible(1);
    // The box joins the tail. Only the head is updated and drawn, so it waits for every box before
    // it.
    MessageBoxQueue().push_back(box);
}

bool Pressed(qelgame::CGUIButton* button)
{
    // Bit 0x10 of the button's event counts as a press. A null button, such as Cancel in OK-only
    // mode, never counts as pressed.
    return button && (button->GetEvent() & 0x10) != 0;
}

void Close(CMessageBox* box, MessageCallback& callback)
{
    // The callback is cleared before it runs, so a later close of the same box cannot run it
    // twice.
    if (callback) {
        MessageCallback run = callback;
        callback = nullptr;   // once only
        run();
    }
    if (box->GetCore() && box->GetCore()->GetInput()) box->GetCore()->GetInput()->ClearAllState();
    // Setting closing starts the fade-out in the box's Update, which later removes the box.
    // Nothing is removed here.
    box->m_closing = 1;
}

} // namespace

std::vector<CMessageBox*>& MessageBoxQueue()
{
    // A function-local static is created on first use, so it exists before any box is queued.
    static std::vector<CMessageBox*> queue;
    return queue;
}

// Key "save" reads "t_title_save" and "t_mess_save". Without a core, nothing is queued and the
// error is logged. Without a text manager, both texts are empty.
void ShowMessage(const std::wstring& key, int mode)
{
    qelgame::CGameCore* core = CMessageBox::GetCore();
    if (!core) {
        qelcore::InitError(L"gCore is NULL!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    std::wstring title, message;
    if (qelgame::CTextManager* texts = core->GetTextManager()) {
        title = texts->GetText(L"k_messbox", L"t_title_" + key);
        message = texts->GetText(L"k_messbox", L"t_mess_" + key);
    }
    Queue(title, message, mode);
}

void ShowMessageText(const std::wstring& title, const std::wstring& message, int mode)
{
    if (!CMessageBox::GetCore()) {
        qelcore::InitError(L"gCore is NULL!");
        qelcore::ErrorAddFileAndLine();
        qelcore::AddDebugError();
        return;
    }
    Queue(title, message, mode);
}

void SetTopMessageBoxOwner(MessageCallback callback)
{
    // Only the head box's OK callback is set. An empty queue ignores the call.
    if (!MessageBoxQueue().empty()) MessageBoxQueue().front()->m_onOk = callback;
}

void UpdateMessageBoxes(float dt, qelgame::CMouseCursor* cursor)
{
    auto& queue = MessageBoxQueue();
    if (queue.empty()) return;
    // A head that returns 1 has already erased and deleted itself. The blind it hid is shown
    // again, and the new head gets its first update in the same frame.
    if (queue.front()->Update(dt, cursor) == 1) {
        if (!queue.empty()) {
            if (g_overlayBlind) g_overlayBlind->SetVisible(1);
            queue.front()->Update(dt, cursor);
        }
        return;
    }
    CMessageBox* box = queue.front();
    // A closing box ignores its buttons. OK is checked before Cancel.
    if (box->m_closing) return;
    if (Pressed(box->m_ok))
        Close(box, box->m_onOk);
    else if (Pressed(box->m_cancel))
        Close(box, box->m_onCancel);
}

void RenderMessageBoxes()
{
    if (!MessageBoxQueue().empty()) MessageBoxQueue().front()->RenderBox(0);
}

int NoMessageBoxOpen() { return MessageBoxQueue().empty() ? 1 : 0; }

void DeleteMessageBoxes()
{
    auto& queue = MessageBoxQueue();
    std::vector<CMessageBox*> boxes;
    // Swapping first leaves the queue empty before any box is deleted, so it never holds a deleted
    // box.
    boxes.swap(queue);
    for (CMessageBox* box : boxes) delete box;
}
