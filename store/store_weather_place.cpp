// The kept place of the weather city (weatherplace).
#include "store/sql_statement.h"
#include "store/store.h"

namespace lumeo {

bool Store::SaveWeatherPlace(const WeatherPlace& place) {
    SqlStatement save(db_,
                      "Insert Or Replace Into [weatherplace] ([id],[city],[latitude],[longitude]) Values (1,?,?,?)");
    save.BindText(1, place.city);
    save.BindDouble(2, place.latitude);
    save.BindDouble(3, place.longitude);
    return RunInTransaction(save);
}

WeatherPlace Store::LoadWeatherPlace() {
    SqlStatement query(db_, "Select [city],[latitude],[longitude] From [weatherplace] Where [id]=1");
    if (!query.NextRow() || !query.HoldsNumber(1) || !query.HoldsNumber(2)) return {};
    const double latitude = query.Double(1), longitude = query.Double(2);
    // A place off the globe (a damaged row, an infinity) is looked up again rather than asked for.
    if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180)) return {};
    return {query.Text(0), latitude, longitude};
}

}  // namespace lumeo
