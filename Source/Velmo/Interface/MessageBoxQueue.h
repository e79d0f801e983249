// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message-box queue: boxes open in order, one at a time.
#include <string>
#include <vector>

#include "MessageBox.h"

// Title "t_title_<key>", message "t_mess_<key>" of section "k_messbox".
void ShowMessage(const std::wstring& key, int mode = 1);
void ShowMessageText(const std::wstring& title, const std::wstring& message, int mode = 1);
// The OK callback of the box at the head of the queue.
void SetTopMessageBoxOwner(MessageCallback callback);
void UpdateMessageBoxes(float dt, qelgame::CMouseCursor* cursor);
void RenderMessageBoxes();
int NoMessageBoxOpen();
void DeleteMessageBoxes();

// The queue, head first (tests and the box itself read it).
std::vector<CMessageBox*>& MessageBoxQueue();
