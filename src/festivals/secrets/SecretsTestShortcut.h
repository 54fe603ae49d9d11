#pragma once
// The developer shortcut of the secrets task rows: a digit key (1 to 9) completes a task under
// way on the server, and a toast names the task when the server answers, whatever it answered.
// Only developer builds call it.
namespace Norvane {

class SecretsTestShortcut {
public:
    // The digit key of that number (1 to 9) went down in this frame; false for other numbers.
    static bool DigitDown(int number);
    // Sends PTestCompleteSecretsTask for the task.
    static void Complete(int taskId);
};

}  // namespace Norvane
