// lumeo-cal weather --city NAME --at 'YYYY-MM-DD HH:MM:SS': reads a forecast
// answer (the JSON of the public forecast source) on standard input and prints
// "icon NAME" and the five lines of the weather text of the section that
// moment falls in, exactly as the program composes them. An answer that cannot
// be used gives one line on standard error and exit status 1.

#include <iostream>
#include <optional>
#include <string>
#include <variant>

#include "tools/lumeo_cal/arguments.h"
#include "tools/lumeo_cal/command.h"
#include "weather/forecast_answer.h"

namespace lumeo::cal {
namespace {

// Standard input up to one byte past the answer cap, so that the reader sees
// a longer answer as too long without the tool holding all of it.
std::string ReadAnswer() {
    std::string body(kForecastAnswerByteCap + 1, '\0');
    std::cin.read(body.data(), static_cast<std::streamsize>(body.size()));
    body.resize(static_cast<std::size_t>(std::cin.gcount()));
    return body;
}

}  // namespace

Outcome RunWeather(Arguments arguments, std::ostream& out) {
    std::optional<std::string_view> city;
    std::optional<DateTime> moment;
    if (arguments.size() != 4) return Outcome::BadArguments;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i] == "--city" && !city) {
            city = arguments[i + 1];
        } else if (arguments[i] == "--at" && !moment) {
            moment = ParseMoment(arguments[i + 1]);
            if (!moment) return Outcome::BadArguments;
        } else {
            return Outcome::BadArguments;
        }
    }
    if (!city || city->empty() || !moment) return Outcome::BadArguments;

    const auto weather = WeatherFromForecast(ReadAnswer(), *city, *moment);
    if (const auto* failure = std::get_if<AnswerFailure>(&weather)) {
        std::cerr << "lumeo-cal: " << failure->reason << '\n';
        return Outcome::Failed;
    }
    const ForecastWeather& composed = std::get<ForecastWeather>(weather);
    out << "icon " << composed.iconName << '\n';
    for (const std::string& line : composed.lines) out << line << '\n';
    return Outcome::Done;
}

}  // namespace lumeo::cal
