#pragma once
// Runs function objects on the thread a Dispatcher lives in: post() without waiting, invoke()
// waiting for the result. Tasks travel through the dispatcher's event queue (a posted one as a
// queued callable, a waited-for one as a queued invocation of dispatch()) and run in the order
// posted.

#include <QMetaType>
#include <QObject>
#include <QThread>
#include <QVariant>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class Dispatcher : public QObject {
    Q_OBJECT
public:
    class Task {
    public:
        using Function = std::function<void(int& state, std::exception_ptr& exception)>;

        Task() = default;
        explicit Task(Function function) : m_function(std::move(function)) {}
        // A task that calls a plain callable; an empty callable throws std::bad_function_call when run.
        template <typename Callable,
                  std::enable_if_t<!std::is_same_v<std::decay_t<Callable>, Task> &&
                                       !std::is_same_v<std::decay_t<Callable>, Function> &&
                                       std::is_invocable_v<std::decay_t<Callable>&>,
                                   int> = 0>
        Task(Callable&& callable)
            : m_function([call = std::function<void()>(std::forward<Callable>(callable))](
                             int&, std::exception_ptr&) { call(); })
        {
        }

        // Calls the function object with this task's state and exception holder.
        void Run();

        int state = 0;
        std::exception_ptr exception;

        // The meta type "Dispatcher::Task", registered on first use.
        static int MetaTypeId();

    private:
        Function m_function;
    };

    explicit Dispatcher(QObject* parent = nullptr);

    // Queues the callable to the dispatcher's thread and returns at once. A null dispatcher
    // drops it.
    template <typename Callable>
    static void post(Dispatcher* dispatcher, Callable&& callable)
    {
        if (!dispatcher)
            return;
        Task task{std::forward<Callable>(callable)};
        PostTask(dispatcher, std::move(task));
    }

    // Runs the callable on the dispatcher's thread and returns its result; directly when called
    // on that thread. An exception of the callable is rethrown here. Never call it from a thread
    // the dispatcher's thread waits on.
    template <typename Callable>
    static auto invoke(Dispatcher* dispatcher, Callable&& callable) -> std::invoke_result_t<Callable&>
    {
        using Result = std::invoke_result_t<Callable&>;
        if constexpr (std::is_void_v<Result>) {
            Task task{Task::Function([&callable](int&, std::exception_ptr& exception) {
                try {
                    callable();
                } catch (...) {
                    exception = std::current_exception();
                }
            })};
            InvokeTask(dispatcher, task);
            if (task.exception)
                std::rethrow_exception(task.exception);
        } else {
            std::optional<Result> cell;
            Task task{Task::Function([&callable, &cell](int&, std::exception_ptr& exception) {
                try {
                    cell.emplace(callable());
                } catch (...) {
                    exception = std::current_exception();
                }
            })};
            InvokeTask(dispatcher, task);
            if (task.exception)
                std::rethrow_exception(task.exception);
            return std::move(*cell);
        }
    }

    // An address (pointer-width integer) runs the live task it names; a "Dispatcher::Task" runs a
    // copy of it; anything else is ignored. An exception leaving a posted task is logged and
    // dropped.
    Q_INVOKABLE void dispatch(QVariant value);

private:
    static void PostTask(Dispatcher* dispatcher, Task task);
    // Runs a posted task; an exception leaving it is logged and dropped.
    static void RunPosted(Task& task);
    static void InvokeTask(Dispatcher* dispatcher, Task& task);
};

Q_DECLARE_METATYPE(Dispatcher::Task)
